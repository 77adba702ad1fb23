# Writes the file IN to UT in Windows-1252, with the encoding that a page declares changed to
# match. A character that Windows-1252 lacks is an error.
#   cmake -DIN=<file> -DUT=<file> -DICONV=<iconv> -P Windows1252.cmake
file(READ "${IN}" text)
string(REPLACE "charset=utf-8" "charset=windows-1252" text "${text}")
file(WRITE "${UT}.utf8" "${text}")
execute_process(COMMAND "${ICONV}" -f UTF-8 -t WINDOWS-1252 -o "${UT}" "${UT}.utf8"
                RESULT_VARIABLE status)
file(REMOVE "${UT}.utf8")
if(NOT status EQUAL 0)
  file(REMOVE "${UT}")
  message(FATAL_ERROR "${IN} holds a character that Windows-1252 lacks")
endif()
