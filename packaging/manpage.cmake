# Makes the manual page zindor.1 from its template and the commands the program lists.
#   cmake -DZINDOR=<zindor> -DTEMPLATE=<zindor.1.in> -DOUT=<zindor.1> -DVERSION=<v> -P manpage.cmake
execute_process(COMMAND ${ZINDOR} --hilfe OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "zindor --hilfe failed: ${result}")
endif()
# "  USAGE" / "      SUMMARY" pairs after the line "Befehle:".
string(FIND "${help}" "\nBefehle:\n" start)
math(EXPR start "${start} + 10")
string(SUBSTRING "${help}" ${start} -1 text)
string(REPLACE "\\" "\\e" text "${text}")
string(REPLACE "-" "\\-" text "${text}")
string(REGEX REPLACE "(^|\n)      ([^\n]*)" "\\1\\2" text "${text}")
string(REGEX REPLACE "(^|\n)  ([^ \n][^\n]*)" "\\1.TP\n.B zindor \\2" text "${text}")
string(STRIP "${text}" BEFEHLE)
string(TIMESTAMP DATUM "%Y-%m-%d" UTC)
configure_file(${TEMPLATE} ${OUT} @ONLY)
