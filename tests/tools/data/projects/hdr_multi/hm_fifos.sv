// Three FIFO sizes from one body.
`define HM_FIFO_NAME hm_fifo_b8
`define HM_FIFO_W 8
`define HM_FIFO_D 16
`include "hm_fifo_body.svh"

`define HM_FIFO_NAME hm_fifo_w32
`define HM_FIFO_W 32
`define HM_FIFO_D 4
`define HM_FIFO_CHECK
`include "hm_fifo_body.svh"
`undef HM_FIFO_CHECK
