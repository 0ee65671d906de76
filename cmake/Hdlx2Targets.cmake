# One static library per source folder; its sources are every .cpp in the folder.
# A folder's CMakeLists may add generated sources (bison, flex) after the call.
function(hdlx2_area name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${empty} "// no sources yet\n")
    set(srcs ${empty})
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# One test program per test source file (<prefix>_<file>), so that a test file that does not
# build holds up no other; all registered with ctest. Fixture files live in the folder's data/.
# The folder's *_helpers.cpp are built once, into one static library its programs share.
# Kernel code reaches a test through the shared library synth_hdlx2 (DEPS names it, or the
# helper libraries that link it), never as a static copy per program: 80 programs each holding
# the whole kernel took most of a build's disk. TOOL: the programs run the host program, whose
# path they get as HDLX2_TOOL.
function(hdlx2_tests prefix)
  cmake_parse_arguments(A "TOOL" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_helpers.cpp)
  set(common ${A_DEPS})
  if(helpers)
    add_library(${prefix}_test_helpers STATIC ${helpers})
    target_link_libraries(${prefix}_test_helpers PUBLIC ${A_DEPS} GTest::gtest GTest::gmock)
    target_include_directories(${prefix}_test_helpers PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${prefix}_test_helpers PUBLIC HDLX2_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                             HDLX2_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(A_TOOL)
      target_compile_definitions(${prefix}_test_helpers PUBLIC HDLX2_TOOL="$<TARGET_FILE:hdlx2>")
    endif()
    set(common ${prefix}_test_helpers)
  endif()
  foreach(src ${srcs})
    get_filename_component(stem ${src} NAME_WE)
    set(exe ${prefix}_${stem})
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${common} GTest::gtest GTest::gtest_main GTest::gmock)
    target_include_directories(${exe} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${exe} PRIVATE HDLX2_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                              HDLX2_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(A_TOOL)
      target_compile_definitions(${exe} PRIVATE HDLX2_TOOL="$<TARGET_FILE:hdlx2>")
      add_dependencies(${exe} hdlx2)
    endif()
    gtest_discover_tests(${exe} TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endforeach()
endfunction()
