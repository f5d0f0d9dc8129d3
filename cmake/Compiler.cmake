if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "GCC below 13 miscompiles temporaries inside co_await. Use ./run, or a preset, for clang 19.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Worlds are rebuilt from seeds, so every float operation must round on its own.
add_compile_options(-ffp-contract=off -pthread -Wall -Wextra -Werror -Wno-missing-field-initializers)
# Debian 12 trips these two itself: in std::stable_sort, and with a feature macro in a library's compiler flags.
add_compile_options(-Wno-deprecated-declarations -Wno-macro-redefined)
add_link_options(-fuse-ld=mold)

# Relative paths let several checkouts share one compiler cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# The standard library and glm, precompiled once for each set of flags. The result depends on nothing in this tree and
# lies outside it: a header precompiled inside a checkout would tie every cached object to that checkout.
set(precompiled_source ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${precompiled_source})
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  file(READ ${precompiled_source} headers)
  string(SHA1 key "${headers} pthread ${CMAKE_CXX_COMPILER_VERSION} ${CMAKE_CXX_FLAGS}")
  set(cache_home $ENV{XDG_CACHE_HOME})
  if(NOT cache_home)
    set(cache_home $ENV{HOME}/.cache)
  endif()
  set(folder ${cache_home}/coinmarch-build/${key})
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} -std=c++20 -ffp-contract=off -pthread")

  file(LOCK ${folder} DIRECTORY)
  # Loading it fails when it is missing, or when an upgrade has changed a system header.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${folder}/Precompiled.pch -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE unusable ERROR_QUIET)
  if(unusable)
    file(WRITE ${folder}/Precompiled.h "${headers}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -x c++-header Precompiled.h -o Precompiled.pch
                    WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
    # The compiler cache reads this sum in place of the large file.
    file(SHA1 ${folder}/Precompiled.pch sum)
    file(WRITE ${folder}/Precompiled.pch.sum ${sum})
  endif()
  file(LOCK ${folder} DIRECTORY RELEASE)
  add_compile_options("SHELL:-include-pch ${folder}/Precompiled.pch")
  if(CCACHE)
    list(INSERT CMAKE_CXX_COMPILER_LAUNCHER 3 CCACHE_PCH_EXTSUM=1)
  endif()
endif()
