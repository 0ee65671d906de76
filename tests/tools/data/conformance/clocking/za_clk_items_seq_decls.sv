// Sequence and property declarations inside clocking blocks, clocking signals that are struct
// members and array elements, and clocking blocks with iff in their events.
module za_clk_items_seq_decls (input logic clk, en);
  typedef struct packed { logic v; logic [6:0] d; } za_pkt_t;
  za_pkt_t pkt;
  logic [3:0] arr [4];
  clocking za_cbi @(posedge clk iff en);
    input za_valid = pkt.v, za_data = pkt.d;
    input za_a2 = arr[2];
    input #1step za_whole = pkt;
    sequence za_s_in;
      za_valid ##1 za_data != 0;
    endsequence
    property za_p_in;
      za_valid |=> za_a2 == 4'd0;
    endproperty
  endclocking
  assert property (@(za_cbi) za_cbi.za_valid |-> za_cbi.za_whole.v);
  assert property (@(posedge clk) za_cbi.za_data < 7'd100);
  initial begin
    @(za_cbi);
    if (za_cbi.za_whole.d == za_cbi.za_data) $display("agree");
  end
endmodule
