// A fourth FIFO in a file of its own: the body's macros end with the previous file.
`define HM_FIFO_NAME hm_fifo_cmd
`define HM_FIFO_W (4 + 12)
`define HM_FIFO_D 8
`include "hm_fifo_body.svh"
