# Fails, naming the file, when a source of the rules (drill/, scores/, record/ or exercises/)
# includes anything of Qt: the rules stay plain C++, so that they can be tested and reused without
# a window toolkit. The round engine (drill/) and the score log (scores/) stand side by side and
# include nothing of each other: a round's record leaves through the engine's ScoreSink.
file(GLOB_RECURSE sources "${ROOT}/drill/*.h" "${ROOT}/drill/*.cpp" "${ROOT}/scores/*.h" "${ROOT}/scores/*.cpp"
  "${ROOT}/record/*.h" "${ROOT}/exercises/*.h" "${ROOT}/exercises/*.cpp")
set(offenders "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" qtIncludes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]|qt)")
  if(qtIncludes)
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    list(APPEND offenders "${shown}: ${qtIncludes}")
  endif()
endforeach()

# Each of the two ground-floor folders against the other.
foreach(pair "drill;scores" "scores;drill")
  list(GET pair 0 folder)
  list(GET pair 1 other)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" reaches REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]${other}/")
    if(reaches)
      file(RELATIVE_PATH shown "${ROOT}" "${source}")
      list(APPEND offenders "${shown}: ${reaches}")
    endif()
  endforeach()
endforeach()

if(offenders)
  list(JOIN offenders "\n  " listed)
  message(FATAL_ERROR "The rules must not include Qt, and drill/ and scores/ not each other:\n  ${listed}")
endif()
