@REM w317 線長寸法線の作図（範囲選択で一括）
@echo off
goto RUN
REM #jww
REM #cd
REM #zw
REM #h1
REM #hc寸法を記入する線を範囲選択して下さい
REM #2寸法線の位置を指示して下さい（一番近い線の寸法線） (L)free (R)Read
REM #e
:RUN
if not exist "%~dp0w317.exe" goto MISSING
start "" /wait "%~dp0w317.exe" /m
goto :EOF
:MISSING
>"%~dp0JWC_TEMP.TXT" echo hew317.exe が見つかりません。%~nx0 と同じフォルダに置いて下さい
