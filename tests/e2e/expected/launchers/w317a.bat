@REM w317 線長寸法線の作図（円弧の長さ）
@echo off
goto RUN
REM #jww
REM #cd
REM #zw
REM #h0
REM #1ci計測する円弧を指示して下さい
REM #2寸法線の位置を指示して下さい (L)free (R)Read
REM #e
:RUN
if not exist "%~dp0w317.exe" goto MISSING
start "" /wait "%~dp0w317.exe" /a
goto :EOF
:MISSING
>"%~dp0JWC_TEMP.TXT" echo hew317.exe が見つかりません。%~nx0 と同じフォルダに置いて下さい
