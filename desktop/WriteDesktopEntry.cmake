# Run when installing: writes PELLORA_DESKTOP_ENTRY from PELLORA_DESKTOP_TEMPLATE with its Exec key
# set to the launcher's full path under the prefix being installed to (CMAKE_INSTALL_PREFIX; a
# DESTDIR is a staging area and stays out of it).
if(IS_ABSOLUTE "${PELLORA_LAUNCHER_IN_PREFIX}")
  set(launcher "${PELLORA_LAUNCHER_IN_PREFIX}")
else()
  set(launcher "${CMAKE_INSTALL_PREFIX}/${PELLORA_LAUNCHER_IN_PREFIX}")
endif()

# The Exec key's own rules: "%" doubled; a path holding a blank or another reserved character in
# double quotes, with '"', '`', '$' and '\' escaped inside them; then the backslashes of the whole
# value doubled, as in any string value of a desktop entry.
string(REPLACE "%" "%%" exec "${launcher}")
string(REGEX MATCH "[] \t\n\"'\\\\><~|&;$*?#()`[]" reserved "${exec}")
if(NOT reserved STREQUAL "")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" PELLORA_EXEC "${exec}")

configure_file("${PELLORA_DESKTOP_TEMPLATE}" "${PELLORA_DESKTOP_ENTRY}" @ONLY)
