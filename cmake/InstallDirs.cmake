# Where an installed game puts its parts, under the prefix: the program
# with the other games, its pictures, sounds and levels in a folder of its
# own, and what the desktop looks for (a .desktop entry, icons, AppStream
# metainfo, a man page). The installed program finds its resources from
# its own place by the relative path between the two folders.
set(FACETFALL_INSTALL_BINDIR "games")
set(FACETFALL_INSTALL_DATADIR "share/games/facetfall")
file(RELATIVE_PATH FACETFALL_INSTALLED_RESOURCES "/prefix/${FACETFALL_INSTALL_BINDIR}"
     "/prefix/${FACETFALL_INSTALL_DATADIR}")
set(FACETFALL_APP_ID "org.example.facetfall" CACHE STRING "the game's id on the desktop (AppStream, .desktop file)")
# The day of this version's release, as the metainfo names it.
set(FACETFALL_RELEASE_DATE "2025-06-01")
