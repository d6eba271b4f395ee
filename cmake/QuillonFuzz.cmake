# Fuzzing build: configured with -DQUILLON_FUZZ=ON and clang, the whole
# program is instrumented for libFuzzer with the address and undefined-
# behaviour sanitizers, and fuzz/ builds its targets. Other builds skip it.
option(QUILLON_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
set(QUILLON_FUZZING OFF)
if(QUILLON_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(QUILLON_FUZZING ON)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    # Mutated archive entries would nearly all fail their checksum before any reader behind the archive sees them.
    add_compile_definitions(QUILLON_FUZZ_SKIP_CHECKSUMS)
  else()
    message(WARNING "QUILLON_FUZZ needs clang (CXX=clang++); the fuzz targets are not built")
  endif()
endif()
