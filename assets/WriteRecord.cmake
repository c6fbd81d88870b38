# cmake -DRECORD_FILE=<path> -P WriteRecord.cmake
#
# Gives a fresh build a record file holding "0" and CR LF. A file that is already there is the
# player's record and is left exactly as it is.
if(NOT DEFINED RECORD_FILE)
  message(FATAL_ERROR "WriteRecord.cmake needs -DRECORD_FILE=<path>")
endif()
if(NOT EXISTS "${RECORD_FILE}")
  get_filename_component(record_dir "${RECORD_FILE}" DIRECTORY)
  file(MAKE_DIRECTORY "${record_dir}")
  file(WRITE "${RECORD_FILE}" "0\r\n")
endif()
