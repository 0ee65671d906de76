`ifndef HM_COMMON_SVH
`define HM_COMMON_SVH
`define HM_CAT(a, b) a``b
`define HM_STR(x) `"x`"
`endif
