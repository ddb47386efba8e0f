# Writes the shipped descriptions of parts (FOLDER/*.json) into a C++ source (OUTPUT), so that the
# core has them without reading a folder.
file(GLOB FILES ${FOLDER}/*.json)
list(SORT FILES)
set(body "// Made by cmake/embed_devices.cmake from resources/devices/*.json: do not edit.\n#include \"i2c/devices/shipped_parts.h\"\n\nnamespace i2c::devices {\n\nconst std::vector<ShippedDescription>& shippedDescriptions() {\n    static const std::vector<ShippedDescription> texts = {\n")
foreach(f ${FILES})
  get_filename_component(name ${f} NAME)
  file(READ ${f} text)
  string(APPEND body "        {\"${name}\", R\"i2cdevice(${text})i2cdevice\"},\n")
endforeach()
string(APPEND body "    };\n    return texts;\n}\n\n} // namespace i2c::devices\n")
file(WRITE ${OUTPUT}.new "${body}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
