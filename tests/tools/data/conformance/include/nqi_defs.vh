// Widths and a helper macro for the include-form files, guarded against a second inclusion.
`ifndef NQI_DEFS_VH
`define NQI_DEFS_VH
`define NQI_W 8
`define NQI_MASK(v) ((v) & {`NQI_W{1'b1}})
`define NQI_DEPTH 4
`endif
