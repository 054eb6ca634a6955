# Writes the text of IN as a C++ raw string constant NAME into OUT.
file(READ ${IN} content)
file(WRITE ${OUT} "#pragma once\n// Generated from ${IN}\ninline constexpr const char ${NAME}[] = R\"__tw__(${content})__tw__\";\n")
