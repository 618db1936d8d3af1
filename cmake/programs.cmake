# Makes a module and an executable of each line of programs.txt, and `all_programs` of them all.
# Leaves their names in KORVANE_PROGRAMS and each one's device family in KORVANE_FAMILY_<name>.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS programs.txt)
file(STRINGS ${PROJECT_SOURCE_DIR}/programs.txt rows REGEX "^[a-z]")

add_library(all_programs INTERFACE)
foreach(row IN LISTS rows)
  string(REGEX MATCH "^([a-z]+) +(([a-z]+)/[a-z]+) +(.+)$" row ${row})
  set(name ${CMAKE_MATCH_1})
  set(folder ${CMAKE_MATCH_2})
  set(edition ${CMAKE_MATCH_3})
  set(KORVANE_FAMILY_${name} ${CMAKE_MATCH_4})
  list(APPEND KORVANE_PROGRAMS ${name})

  if(edition STREQUAL "framework")
    set(namespace ${name})
    korvane_module(${name}_module ${folder} USES shell)
  else()
    set(namespace ${edition}::${name})
    korvane_module(${name}_module ${folder} USES ${edition}_common)
  endif()

  configure_file(cmake/main.cpp.in generated/${name}_main.cpp @ONLY)
  add_executable(${name} ${PROJECT_BINARY_DIR}/generated/${name}_main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_module)

  target_link_libraries(all_programs INTERFACE ${name}_module)
  string(APPEND includes "#include \"${folder}/program.h\"\n")
  string(APPEND visits "  visit(\"${name}\", ${namespace}::kDefinition);\n")
endforeach()

configure_file(cmake/all_programs.h.in generated/all_programs.h @ONLY)
target_include_directories(all_programs INTERFACE ${PROJECT_BINARY_DIR}/generated)
