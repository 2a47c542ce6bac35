@REM w317 線長寸法線の作図（外周の直列寸法と全体寸法）
@echo off
goto RUN
REM #jww
REM #cd
REM #zw
REM #h1
REM #hc寸法を記入する図形を範囲選択して下さい
REM #2１段目の寸法線の位置を指示して下さい (L)free (R)Read
REM #e
:RUN
if not exist "%~dp0w317.exe" goto MISSING
start "" /wait "%~dp0w317.exe" /c
goto :EOF
:MISSING
>"%~dp0JWC_TEMP.TXT" echo hew317.exe が見つかりません。%~nx0 と同じフォルダに置いて下さい
