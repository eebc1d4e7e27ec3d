cmake_minimum_required(VERSION 3.25)
# Fails when a source of the storage model or the dialog logic includes
# anything but the C++ standard library and the project's own portable headers,
# and when the storage model includes the dialog logic: the dependencies point
# one way.
set(standard_headers
  algorithm any array atomic bit bitset cassert cctype cerrno cfloat charconv chrono cinttypes climits
  cmath compare concepts cstddef cstdint cstdio cstdlib cstring cwchar cwctype deque exception functional
  initializer_list iterator limits list map memory numeric optional ranges ratio set span sstream
  stdexcept string string_view tuple type_traits unordered_map unordered_set utility variant vector)

set(portable_dirs core dialog)
set(own_headers)
set(offences)
foreach(dir IN LISTS portable_dirs)
  file(GLOB headers RELATIVE ${ROOT} ${ROOT}/${dir}/*.h)
  list(APPEND own_headers ${headers})
  file(GLOB sources ${ROOT}/${dir}/*.h ${ROOT}/${dir}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "<([^>]+)>")
        if(NOT CMAKE_MATCH_1 IN_LIST standard_headers)
          list(APPEND offences "${source}: ${line}")
        endif()
      elseif(line MATCHES "\"([^\"]+)\"")
        if(NOT CMAKE_MATCH_1 IN_LIST own_headers)
          list(APPEND offences "${source}: ${line}")
        endif()
      else()
        list(APPEND offences "${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n" report)
  message(FATAL_ERROR "Includes outside the standard library, or of the dialog logic in the storage model:\n${report}")
endif()
message(STATUS "core/ includes only the standard library and core/; dialog/ adds its own headers")
