# A Debian package of the installation: `cpack -G DEB` in the build folder.
#
# Its dependencies are what the installed programs need at run time: the shared libraries
# they link (found by dpkg-shlibdeps), and what they use without linking it: the window font,
# Qt's Japanese texts and LibreOffice Calc. No -dev package is among them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora maintainers <maintainers@velmora.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, qt6-translations-l10n, libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-l10n-ja")

# The first line is the synopsis; the rest is the long description, in English and Japanese.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[marking data for a hot-marking machine (Japanese user interface)
Velmora prepares marking data for a hot-marking machine: wire numbers for
control-panel wiring, terminal-block nameplates and cable numbers, each with
the number of pieces to mark. It expands serial ranges into a list of up to
1000 rows, transfers the list into a LibreOffice Calc sheet, converts sheet
ranges into marking data and writes CTK marking files (Shift-JIS) for the
marker's own software. velmora-cli does the same from a shell.

Velmora はホットマーカー用のマーキングデータを作成します。制御盤配線の線番、
端子台の銘板、ケーブル番号などを個数とともに一覧にし、LibreOffice Calc の
シートとやりとりして、マーカー付属ソフト用の CTK マーキングファイル
（Shift-JIS）を書き出します。]=])

include(CPack)
