# Script mode: fails when a file of SOURCES includes from a folder that matches FORBIDDEN.
foreach(source IN LISTS SOURCES)
    file(STRINGS "${source}" offending REGEX "^#include \"(\\.\\.|${FORBIDDEN})/")
    if(offending)
        message(FATAL_ERROR "${source} includes from a higher folder: ${offending}")
    endif()
endforeach()
file(TOUCH "${STAMP}")
