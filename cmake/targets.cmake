# What every target is compiled with.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
target_compile_options(common INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -pthread)
target_link_libraries(common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json)

function(gemstead_configure target)
  target_link_libraries(${target} PUBLIC common)
  if(GEMSTEAD_PRECOMPILE)
    target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  endif()
endfunction()

# Every .cpp file under the given folders.
function(gemstead_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(gemstead_library target)
  gemstead_sources(sources ${ARGN})
  add_library(${target} STATIC ${sources})
  gemstead_configure(${target})
endfunction()

function(gemstead_program target)
  add_executable(${target} ${ARGN})
  gemstead_configure(${target})
  target_link_libraries(${target} PRIVATE CLI11::CLI11)
endfunction()
