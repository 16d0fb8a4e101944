# The suite's programs, each added with add_program(name): its folder, which defines the
# executable of that name, is added; the program becomes part of the target `programs` (the
# executables and nothing else: what `make demo` builds) and of the install tree (bin), and
# add_man_pages(), called once after the last program, gives each a man page made at build time
# from its usage text and its section of README.md (scripts/make-man.sh), installed into
# share/man/man1. A new program is one more add_program line.
include(GNUInstallDirs)

add_custom_target(programs)
add_custom_target(man_pages ALL)
set_property(GLOBAL PROPERTY suite_programs "")

macro(add_program name)
  add_subdirectory(${name})
  add_dependencies(programs ${name})
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set_property(GLOBAL APPEND PROPERTY suite_programs ${name})
endmacro()

function(add_man_pages)
  get_property(programs GLOBAL PROPERTY suite_programs)
  foreach(name ${programs})
    set(others ${programs})
    list(REMOVE_ITEM others ${name})
    set(page ${CMAKE_BINARY_DIR}/man/${name}.1)
    add_custom_command(
      OUTPUT ${page}
      COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/make-man.sh $<TARGET_FILE:${name}>
              ${CMAKE_SOURCE_DIR}/README.md ${page} ${PROJECT_NAME} ${others}
      DEPENDS ${name} ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/scripts/make-man.sh
      COMMENT "Man page of ${name}"
      VERBATIM)
    add_custom_target(man_${name} DEPENDS ${page})
    add_dependencies(man_pages man_${name})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endforeach()
endfunction()
