# cmake -DINPUT=table.txt -DOUTPUT=table.cpp [-DSYMBOL=name] -P EmbedTextTable.cmake
# Writes the bytes of a text table as the array a pack library carries (SYMBOL names the array,
# kEmbeddedTextTable unless given; its size is SYMBOL followed by "Size").
if(NOT DEFINED SYMBOL)
  set(SYMBOL kEmbeddedTextTable)
endif()
file(READ "${INPUT}" bytes HEX)
string(LENGTH "${bytes}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){24})" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.\n#include <cstddef>\n\nnamespace zq::lang {\n\n"
"extern const unsigned char ${SYMBOL}[];\nextern const std::size_t ${SYMBOL}Size;\n\n"
"const unsigned char ${SYMBOL}[] = {\n${bytes}0x00};\n"
"const std::size_t ${SYMBOL}Size = ${size};\n\n} // namespace zq::lang\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
