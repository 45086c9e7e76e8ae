set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Fused multiply-add would make float results differ between devices.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# Calls into shared libraries, Lua's above all, go straight through the GOT rather than by a stub.
add_compile_options(-fno-plt)

set(TZ_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TZ_SANITIZE)
  add_compile_options(-fsanitize=${TZ_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TZ_SANITIZE})
  if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC's flow analysis reports false positives in instrumented code.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
option(TZ_FUZZ "Build the fuzz targets, every layer instrumented for libFuzzer (Clang only)" OFF)
if(TZ_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "The fuzz targets need Clang's libFuzzer: configure with the fuzz preset")
  endif()
  # Clang 14 cannot assemble a coroutine that has both coverage counters and the prologue of the
  # function-type check.
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
  # The sine table is computed at compile time, which takes more steps than Clang allows by default.
  add_compile_options(-fconstexpr-steps=100000000)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict) # GCC bug 105329: fires on "text" + std::string
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let every clone share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
