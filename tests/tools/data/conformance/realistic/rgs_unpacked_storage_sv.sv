// Register block in the unpacked-struct style: hardware interfaces as nested unpacked structs
// with arrays of registers, decode strobes, per-field combinational next values in always_comb
// blocks with automatic variables inside generate loops, storage structs and a readback array
// ORed together.
package rgs_hwif_pkg;
  typedef struct { logic [7:0] value; logic swmod; } rgs_f_out_t;
  typedef struct { rgs_f_out_t lo; rgs_f_out_t hi; } rgs_r_out_t;
  typedef struct { rgs_r_out_t regs [4]; struct { logic [15:0] value; } status; } rgs_hwif_out_t;
  typedef struct { struct { logic [15:0] next; logic we; } status; } rgs_hwif_in_t;
endpackage
module rgs_regblock import rgs_hwif_pkg::*; (
  input logic clk, rst,
  input logic req, req_is_wr, input logic [5:0] addr, input logic [31:0] wr_data, wr_biten,
  output logic rd_ack, output logic [31:0] rd_data,
  input rgs_hwif_in_t hwif_in, output rgs_hwif_out_t hwif_out);
  typedef struct { logic regs [4]; logic status; } decoded_t;
  decoded_t decoded;
  logic decoded_req, decoded_wr;
  logic [31:0] decoded_wr_data, decoded_wr_biten;
  always_comb begin
    for (int i0 = 0; i0 < 4; i0++) begin
      decoded.regs[i0] = req & (addr == 6'h0 + 6'(i0) * 6'h4);
    end
    decoded.status = req & (addr == 6'h10);
  end
  assign decoded_req = req;
  assign decoded_wr = req_is_wr;
  assign decoded_wr_data = wr_data;
  assign decoded_wr_biten = wr_biten;
  typedef struct { struct { struct { logic [7:0] next; logic load_next; } lo, hi; } regs [4]; } field_combo_t;
  typedef struct { struct { struct { logic [7:0] value; } lo, hi; } regs [4]; struct { logic [15:0] value; } status; } field_storage_t;
  field_combo_t field_combo;
  field_storage_t field_storage;
  for (genvar i0 = 0; i0 < 4; i0++) begin : g_regs
    always_comb begin
      automatic logic [7:0] next_c;
      automatic logic load_next_c;
      next_c = field_storage.regs[i0].lo.value;
      load_next_c = '0;
      if (decoded.regs[i0] && decoded_wr) begin
        next_c = (field_storage.regs[i0].lo.value & ~decoded_wr_biten[7:0]) | (decoded_wr_data[7:0] & decoded_wr_biten[7:0]);
        load_next_c = '1;
      end
      field_combo.regs[i0].lo.next = next_c;
      field_combo.regs[i0].lo.load_next = load_next_c;
    end
    always_ff @(posedge clk) begin
      if (rst) field_storage.regs[i0].lo.value <= 8'h0;
      else if (field_combo.regs[i0].lo.load_next) field_storage.regs[i0].lo.value <= field_combo.regs[i0].lo.next;
    end
    assign hwif_out.regs[i0].lo.value = field_storage.regs[i0].lo.value;
    assign hwif_out.regs[i0].lo.swmod = decoded.regs[i0] && decoded_wr;
    assign hwif_out.regs[i0].hi.value = '0;
    assign hwif_out.regs[i0].hi.swmod = '0;
  end
  always_ff @(posedge clk)
    if (rst) field_storage.status.value <= '0;
    else if (hwif_in.status.we) field_storage.status.value <= hwif_in.status.next;
  assign hwif_out.status.value = field_storage.status.value;
  logic [31:0] readback_array [5];
  for (genvar i0 = 0; i0 < 4; i0++) begin : g_rb
    assign readback_array[i0] = (decoded.regs[i0] && !decoded_wr) ? {24'h0, field_storage.regs[i0].lo.value} : '0;
  end
  assign readback_array[4] = (decoded.status && !decoded_wr) ? {16'h0, field_storage.status.value} : '0;
  always_comb begin
    automatic logic [31:0] readback_data_var;
    readback_data_var = '0;
    for (int i = 0; i < 5; i++) readback_data_var |= readback_array[i];
    rd_data = readback_data_var;
  end
  assign rd_ack = decoded_req & !decoded_wr;
endmodule
