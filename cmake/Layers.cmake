# No target has src/ on its include path. Each gets a folder of links to just the headers that it may see, so an
# include that points up the layers, or into another feature, does not compile.
function(expose_headers target visibility path)
  set(root ${PROJECT_BINARY_DIR}/include/${target}-${visibility})
  cmake_path(GET path PARENT_PATH folder)
  file(MAKE_DIRECTORY ${root}/${folder})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  target_include_directories(${target} ${visibility} ${root})
endfunction()

function(add_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})
endfunction()

# add_layer(NAME PUBLIC layers below... PRIVATE third-party libraries...): the layers above see all its headers.
function(add_layer name)
  add_folder_library(${name} ${ARGN})
  expose_headers(${name} PUBLIC ${name})
endfunction()

# add_feature(NAME ...): the same, but the others see only NAME/NAME.h.
function(add_feature name)
  add_folder_library(${name} ${ARGN})
  expose_headers(${name} PRIVATE ${name})
  expose_headers(${name} INTERFACE ${name}/${name}.h)
endfunction()
