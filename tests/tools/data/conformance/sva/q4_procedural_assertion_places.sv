// Assertion statements in each procedural place: concurrent assertions inside always blocks
// taking the block's clock, under if and case inside the block, immediate and deferred
// assertions with every action-block form, expect statements with and without actions in
// tasks, and assertions in functions, final blocks and generate loops.
module q4_pap_top (input logic clk, rst, req, gnt, input logic [1:0] sel);
  logic seen;
  function automatic bit check(logic v);
    a_f: assert (v !== 1'bx) else $error("x");
    return v;
  endfunction
  task automatic wait_grant();
    expect (@(posedge clk) req ##[1:3] gnt);
    expect (@(posedge clk) req |=> gnt) $display("granted"); else $error("no grant");
    e3: expect (@(posedge clk) ##1 gnt) else $warning("late");
  endtask
  always @(posedge clk) begin
    a_in: assert property (req |=> gnt);
    if (sel == 2'd1) c_in: cover property (req ##1 gnt);
    case (sel)
      2'd2: m_in: assume property (!req);
      default: ;
    endcase
    a_imm: assert (check(req)) seen <= 1'b1; else seen <= 1'b0;
    assume (sel != 2'd3);
    cover (gnt) $display("g");
    a_d0: assert #0 (req || !gnt) else $info("d0");
    a_fn: assert final (sel < 3);
    c_d0: cover #0 (gnt);
    m_fn: assume final (!rst || !req);
    assert (req) else begin
      $display("none");
    end
  end
  always_comb begin
    a_comb: assert final (sel != 2'd3);
  end
  for (genvar i = 0; i < 2; i++) begin : g
    always @(posedge clk) a_g: assert property (disable iff (rst) sel[i] |-> ##1 1'b1);
  end
  final a_end: assert (1);
  initial wait_grant();
endmodule
