# The choice panels of the library, compiled into it with the other panels.
set(SLOPEPICK_CHOICE_SOURCES
)
