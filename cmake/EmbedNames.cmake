# Turns a name list (one name a line) into a C++ source defining the pool
# function declared in league/name_pools.h, so no list is read at run time.
function(embed_name_pool target function file)
  set(out ${CMAKE_BINARY_DIR}/generated/${function}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DFUNCTION=${function}
            -P ${CMAKE_SOURCE_DIR}/cmake/WriteNamePool.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/WriteNamePool.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
