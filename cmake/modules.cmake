# korvane_module(<target> <folder> [RECURSE] [USES <target>...])
#
# Makes a library of the sources in one folder. Includes are written from the project's root, but
# the root is on nobody's include path: a module gets a private root that holds a link to its own
# folder alone, and passes that on to its users. An include against the direction of USES therefore
# fails to compile.
function(korvane_module target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "RECURSE" "" "USES")
  set(glob GLOB)
  if(arg_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "main\\.cpp$")

  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_USES})
endfunction()
