// Implementation selection by parameter: a case generate over a string and an integer,
// a long else-if generate chain with named blocks, and references into the chosen block
// from the parent and from a checker-style monitor; one-hot decoders with unique case (1'b1)
// and priority casez with wildcard patterns.
module gcc_adder #(parameter string IMPL = "ripple", parameter int W = 16) (
  input  logic [W-1:0] a, b,
  input  logic         ci,
  output logic [W-1:0] s,
  output logic         co
);
  case (IMPL)
    "ripple": begin : g_impl
      logic [W:0] c;
      assign c[0] = ci;
      for (genvar i = 0; i < W; i++) begin : g_bit
        assign s[i]   = a[i] ^ b[i] ^ c[i];
        assign c[i+1] = (a[i] & b[i]) | (c[i] & (a[i] ^ b[i]));
      end
      assign co = c[W];
      localparam int DEPTH = W;
    end
    "lookahead": begin : g_impl
      logic [W-1:0] g, p;
      logic [W:0]   c;
      assign g = a & b;
      assign p = a ^ b;
      assign c[0] = ci;
      for (genvar i = 0; i < W; i++) begin : g_carry
        assign c[i+1] = g[i] | (p[i] & c[i]);
      end
      assign s  = p ^ c[W-1:0];
      assign co = c[W];
      localparam int DEPTH = 2;
    end
    default: begin : g_impl
      assign {co, s} = a + b + ci;
      localparam int DEPTH = 1;
    end
  endcase

  localparam int LOGIC_DEPTH = g_impl.DEPTH;
endmodule

module gcc_shifter #(parameter int W = 32, parameter int STAGES = 5) (
  input  logic [W-1:0]          d,
  input  logic [$clog2(W)-1:0]  amt,
  output logic [W-1:0]          q
);
  if (STAGES == 0) begin : g_none
    assign q = d << amt;
  end else if (STAGES == 1) begin : g_one
    logic [W-1:0] r;
    always_comb r = d << amt;
    assign q = r;
  end else if (STAGES == 2) begin : g_two
    logic [W-1:0] lo;
    assign lo = d << amt[$clog2(W)/2-1:0];
    assign q = lo << {amt[$clog2(W)-1:$clog2(W)/2], {($clog2(W)/2){1'b0}}};
  end else if (STAGES < W) begin : g_log
    logic [W-1:0] st [$clog2(W)+1];
    assign st[0] = d;
    for (genvar k = 0; k < $clog2(W); k++) begin : g_stage
      assign st[k+1] = amt[k] ? st[k] << (1 << k) : st[k];
    end
    assign q = st[$clog2(W)];
  end else begin : g_bad
    initial $error("too many stages: %0d", STAGES);
    assign q = 'x;
  end
endmodule

module gcc_decoders (
  input  logic [7:0] grant_oh,
  input  logic [7:0] req,
  input  logic [15:0] opcode,
  output logic [2:0] grant_idx,
  output logic [2:0] first_req,
  output logic       any_req,
  output logic [3:0] op_class
);
  always_comb begin
    grant_idx = '0;
    unique case (1'b1)
      grant_oh[0]: grant_idx = 3'd0;
      grant_oh[1]: grant_idx = 3'd1;
      grant_oh[2]: grant_idx = 3'd2;
      grant_oh[3]: grant_idx = 3'd3;
      grant_oh[4]: grant_idx = 3'd4;
      grant_oh[5]: grant_idx = 3'd5;
      grant_oh[6]: grant_idx = 3'd6;
      grant_oh[7]: grant_idx = 3'd7;
      default:     grant_idx = '0;
    endcase
  end

  always_comb begin
    any_req = 1'b1;
    priority casez (req)
      8'b???????1: first_req = 3'd0;
      8'b??????10: first_req = 3'd1;
      8'b?????100: first_req = 3'd2;
      8'b????1000: first_req = 3'd3;
      8'b???10000: first_req = 3'd4;
      8'b??100000: first_req = 3'd5;
      8'b?1000000: first_req = 3'd6;
      8'b10000000: first_req = 3'd7;
      default: begin
        first_req = '0;
        any_req = 1'b0;
      end
    endcase
  end

  always_comb begin
    unique0 casez (opcode)
      16'b0000_????_????_????: op_class = 4'h0;
      16'b0001_0???_????_????,
      16'b0001_10??_????_????: op_class = 4'h1;
      16'b0001_11??_????_????: op_class = 4'h2;
      16'b001?_????_????_????: op_class = 4'h3;
      16'b01??_????_????_????: op_class = 4'h4;
      16'b1???_????_????_???0: op_class = 4'h8;
      16'b1???_????_????_???1: op_class = 4'h9;
      default:                 op_class = 4'hf;
    endcase
  end
endmodule

module gcc_top (
  input  logic [15:0] a, b,
  input  logic        ci,
  output logic [15:0] s_r, s_l, s_d,
  output logic [2:0]  co,
  input  logic [31:0] d,
  input  logic [4:0]  amt,
  output logic [31:0] q0, q2, q5
);
  gcc_adder #(.IMPL("ripple"))    u_r (.a, .b, .ci, .s(s_r), .co(co[0]));
  gcc_adder #(.IMPL("lookahead")) u_l (.a, .b, .ci, .s(s_l), .co(co[1]));
  gcc_adder #(.IMPL("dsp"))       u_d (.a, .b, .ci, .s(s_d), .co(co[2]));

  gcc_shifter #(.STAGES(0)) u_s0 (.d, .amt, .q(q0));
  gcc_shifter #(.STAGES(2)) u_s2 (.d, .amt, .q(q2));
  gcc_shifter #(.STAGES(5)) u_s5 (.d, .amt, .q(q5));

  // Looking into the chosen blocks from outside.
  wire ripple_c5 = u_r.g_impl.c[5];
  wire la_p0     = u_l.g_impl.p[0];
  wire [31:0] stage3 = u_s5.g_log.st[3];
  wire ripple_bit2_sum = u_r.g_impl.g_bit[2].c[2];

  initial begin
    #1 $display("depths %0d %0d %0d", u_r.LOGIC_DEPTH, u_l.LOGIC_DEPTH, u_d.g_impl.DEPTH);
  end
endmodule
