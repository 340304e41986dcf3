# thimble_module(NAME USES targets...) makes the folder NAME the library thimble::NAME.
#
# Its include path is a folder that holds nothing but a link to NAME. So "NAME/header.h" is found
# only by the targets that use the module, and an include that points the wrong way fails to build.
function(thimble_module name)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "" "USES")
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(include_root ${PROJECT_BINARY_DIR}/modules/${name})
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)

    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(thimble_${name} STATIC ${sources})
        set(scope PUBLIC)
    else()
        add_library(thimble_${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    target_include_directories(thimble_${name} ${scope} ${include_root})
    target_link_libraries(thimble_${name} ${scope} ${module_USES})
    add_library(thimble::${name} ALIAS thimble_${name})
endfunction()
