interface if12_if #(parameter int W = 8);
  typedef logic [W-1:0] word_t;
  word_t data;
  modport mp (input data);
endinterface
module if12_user (if12_if.mp port, output logic [$bits(port.data)-1:0] y);
  typedef port.word_t w_t;
  w_t tmp;
  assign tmp = port.data;
  assign y = tmp;
endmodule
module if12_top;
  if12_if #(16) i ();
  logic [15:0] y;
  if12_user u (.port(i.mp), .y(y));
  typedef struct { int a = 1; logic [3:0] b = 4'h2; } def_t;
  localparam def_t DP = '{a: 3, b: 4'h4};
  def_t d;
  localparam int SIZES [3] = '{2, 4, 8};
  localparam int MAXW = $clog2(SIZES[2]);
  initial begin
    d.a = DP.a + MAXW;
  end
endmodule
