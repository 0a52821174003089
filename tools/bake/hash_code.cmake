# Writes the header OUTPUT, with a hash of the code in each folder that shapes the pack's files.

set(header "#pragma once\n")
foreach(folder svg picture rig sound)
    file(GLOB_RECURSE files ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/${folder}/*.h)
    set(hashes "")
    foreach(file ${files})
        file(MD5 ${file} hash)
        string(APPEND hashes ${hash})
    endforeach()
    string(MD5 hash "${hashes}")
    string(APPEND header "constexpr const char* ${folder}Code = \"${hash}\";\n")
endforeach()
file(WRITE ${OUTPUT} "${header}")
