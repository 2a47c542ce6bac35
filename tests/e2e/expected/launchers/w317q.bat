@REM w317 線長寸法線の作図（前回の設定で連続）
@echo off
goto RUN
REM #jww
REM #cd
REM #zw
REM #h0
REM #1ln計測する線を指示して下さい
REM #2寸法線の位置を指示して下さい (L)free (R)Read
REM #hr
REM #e
:RUN
if not exist "%~dp0w317.exe" goto MISSING
start "" /wait "%~dp0w317.exe" /q
goto :EOF
:MISSING
>"%~dp0JWC_TEMP.TXT" echo hew317.exe が見つかりません。%~nx0 と同じフォルダに置いて下さい
