// Found only through the include search.
`define TOOL_DEFS_SEEN
