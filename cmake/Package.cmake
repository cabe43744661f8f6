# `cmake --install build/release` and `cpack --config build/release/CPackConfig.cmake`. The stand-in is not shipped.

install(TARGETS qorin RUNTIME DESTINATION bin)
install(TARGETS audio camera web LIBRARY DESTINATION lib/qorin)
install(DIRECTORY ${QORIN_SHARE_DIR} DESTINATION share)
install(FILES res/desktop/qorin.desktop DESTINATION share/applications)
install(FILES ${QORIN_SHARE_DIR}/res/splash/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME qorin.png)
install(FILES docs/settings.md DESTINATION share/doc/qorin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "service@example.com")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What is loaded at run time, and so shows in no library list.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-noto-color-emoji, libsecret-1-0, qt6-qpa-plugins, qt6-translations-l10n")
include(CPack)
