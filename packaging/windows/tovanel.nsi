; The Windows installer: installs Tovanel for the current user, without
; administrator rights, into %LOCALAPPDATA%\Programs\Tovanel, with a Start menu
; entry, the .std file type and an entry in "Apps and features".
; make-installer.sh compiles it; it gives the defines below, among them the
; lists of what goes in and what the uninstaller takes away again, both made
; from the folder being packed, so that the uninstaller removes what was
; installed and nothing of the user's.

!macro Needs NAME
    !ifndef ${NAME}
        !error "${NAME} is not defined: run make-installer.sh STAGE_DIR VERSION OUT_EXE"
    !endif
!macroend
!insertmacro Needs VERSION
!insertmacro Needs VERSION4
!insertmacro Needs STAGE
!insertmacro Needs ICON
!insertmacro Needs INSTALL_LIST
!insertmacro Needs UNINSTALL_LIST
!insertmacro Needs SIZE_KB
!insertmacro Needs OUTFILE

Unicode true
; The programs are 64-bit only: so is the installer, which also keeps the
; registry and the folders it sees the same as the programs see them.
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define PRODUCT "Tovanel"
!define PUBLISHER "The Tovanel developers"
!define PROGID "Tovanel.SatelliteData"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tovanel"
!define OPEN_COMMAND '"$INSTDIR\tovanel.exe" "%1"'
; SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST): Explorer reads the file
; types again and shows the new icon without a new login.
!define NOTIFY_SHELL "System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tovanel"
; An installed copy's folder is offered again, so a new version replaces it.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION4}"
VIFileVersion "${VERSION4}"

!include "MUI2.nsh"
!include "LogicLib.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\tovanel.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The pages speak the system's language; English, the first, where it is
; neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Turkish"

LangString ShortcutComment ${LANG_ENGLISH} "Edit a satellite receiver's channel list"
LangString ShortcutComment ${LANG_TURKISH} "Uydu alıcısının kanal listesini düzenleyin"

VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "GPL-3.0-or-later"

; An installed copy is taken away first by its own uninstaller, which knows
; exactly which files it put there: files the new version no longer has do not
; linger, and the user's own files stay. _?= runs it in place and waits.
!macro RemoveCopyIn DIR
    ${If} ${FileExists} "${DIR}\uninstall.exe"
        ExecWait '"${DIR}\uninstall.exe" /S _?=${DIR}'
        Delete "${DIR}\uninstall.exe"
        RMDir "${DIR}"
    ${EndIf}
!macroend

Section "Install"
    ; The copy registered in "Apps and features", wherever it is, then one in
    ; the folder chosen now.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
        !insertmacro RemoveCopyIn "$0"
    ${EndIf}
    !insertmacro RemoveCopyIn "$INSTDIR"

    !include "${INSTALL_LIST}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Tovanel.lnk" "$INSTDIR\tovanel.exe" "" "$INSTDIR\tovanel.ico" 0 \
        SW_SHOWNORMAL "" "$(ShortcutComment)"

    ; The .std file type: a double click opens the list in the editor.
    WriteRegStr HKCU "Software\Classes\.std" "" "${PROGID}"
    WriteRegStr HKCU "Software\Classes\.std\OpenWithProgids" "${PROGID}" ""
    WriteRegStr HKCU "Software\Classes\${PROGID}" "" "Satellite data file"
    WriteRegStr HKCU "Software\Classes\${PROGID}\DefaultIcon" "" "$INSTDIR\tovanel.ico"
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell" "" "open"
    WriteRegStr HKCU "Software\Classes\${PROGID}\shell\open\command" "" '${OPEN_COMMAND}'
    ${NOTIFY_SHELL}

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tovanel.ico"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; Takes away what the installer put in place. The user's lists, the backups
; and recovery files under %LOCALAPPDATA%\tovanel and the settings are the
; user's and stay; so do files the user added to the program's folder, which
; then stays too.
Section "Uninstall"
    !include "${UNINSTALL_LIST}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"

    ; Only what still belongs to this copy: another copy installed since then
    ; keeps its entries, and another program that took .std keeps it.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 == ""
    ${OrIf} $0 == "$INSTDIR"
        Delete "$SMPROGRAMS\Tovanel.lnk"
        DeleteRegKey HKCU "${UNINSTALL_KEY}"
    ${EndIf}
    ReadRegStr $0 HKCU "Software\Classes\${PROGID}\shell\open\command" ""
    ${If} $0 == '${OPEN_COMMAND}'
        DeleteRegKey HKCU "Software\Classes\${PROGID}"
        ReadRegStr $1 HKCU "Software\Classes\.std" ""
        ${If} $1 == "${PROGID}"
            DeleteRegValue HKCU "Software\Classes\.std" ""
        ${EndIf}
        DeleteRegValue HKCU "Software\Classes\.std\OpenWithProgids" "${PROGID}"
        ; Gone only when nothing is left in them, neither value nor subkey.
        DeleteRegKey /ifempty HKCU "Software\Classes\.std\OpenWithProgids"
        DeleteRegKey /ifempty HKCU "Software\Classes\.std"
        ${NOTIFY_SHELL}
    ${EndIf}
SectionEnd
