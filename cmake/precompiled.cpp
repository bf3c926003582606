// The precompiled headers are compiled with this file's flags; it has no code of its own.
