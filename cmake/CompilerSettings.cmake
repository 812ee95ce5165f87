# Compiler and linker settings shared by every target of both builds.

# The wave buffers must be evaluated in IEEE double precision one operation
# at a time, in SSE2 registers, with no contraction into fused multiply-add,
# so that the native build and the Windows build produce the same bytes.
add_compile_options(-msse2 -mfpmath=sse -ffp-contract=off -fno-fast-math
                    -Wall -Wextra)

if(WIN32)
  # The programs must run on a bare Windows: no MinGW runtime DLLs beside them.
  add_link_options(-static -static-libgcc -static-libstdc++)
  add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0501)
endif()
