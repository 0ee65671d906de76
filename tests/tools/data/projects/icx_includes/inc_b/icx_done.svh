// Ends the helper macros of the middle header for the rest of the file.
`undef ICX_NEXT
`undef ICX_USE_FAST
