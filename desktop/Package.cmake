# The Debian package: `cpack` in the build folder (`make package`) writes
# pellora_<version>_<architecture>.deb there (PELLORA_PACKAGE_FILE), from the install component
# "debian" (CMakeLists.txt). It packs what the build has already built; nothing is compiled again.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pellora developers")
set(CPACK_PACKAGE_CONTACT ${PELLORA_MAINTAINER})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})

# Only Debian's layout goes into the package, as one package.
set(CPACK_COMPONENTS_ALL debian)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)

# Installed under /usr itself, with the package's files staged in DESTDIR: the desktop entry names
# the launcher by the path it will have on the player's machine, not by the staging folder's.
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
# The build keeps its debugging information; the package does not need it.
set(CPACK_STRIP_FILES ON)

# The machine's own architecture, as dpkg names it; the file name is Debian's usual one.
find_program(PELLORA_DPKG dpkg)
if(PELLORA_DPKG)
  execute_process(COMMAND ${PELLORA_DPKG} --print-architecture
    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(CPACK_DEBIAN_FILE_NAME
    ${CPACK_PACKAGE_NAME}_${CPACK_PACKAGE_VERSION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
  set(PELLORA_PACKAGE_FILE ${CPACK_PACKAGE_DIRECTORY}/${CPACK_DEBIAN_FILE_NAME}
    CACHE INTERNAL "The Debian package cpack writes")
else()
  message(STATUS "No dpkg on this machine: no Debian package can be built here")
  unset(PELLORA_PACKAGE_FILE CACHE)
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PELLORA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game needs, and their versions, are read from the program by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the synopsis; the lines after it are the long description, each at most 80
# characters, as Debian asks.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
puzzle game: move coloured balls into lines of five
Pellora is a puzzle game for one player on a board of nine by nine cells.
Pick a ball and an empty cell: the ball walks there along a shortest route
of empty cells, if there is one. Five or more balls of one colour in a row,
a column or a diagonal leave the board and score. After every move that
scores nothing, three new balls arrive. When the board fills up the game is
over, and a beaten record is kept.]])

include(CPack)
