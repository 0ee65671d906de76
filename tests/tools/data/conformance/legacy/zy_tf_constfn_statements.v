// Constant functions whose bodies use while, repeat, case, casez, a named block left by
// disable, locals of several kinds, system tasks (ignored when evaluated as constants), a
// constant system function, and a parameter of the module.
module zy_tf_constfn_statements;
  parameter BASE = 3;
  function integer weight(input [15:0] v);
    integer k;
    reg [15:0] w;
    begin
      weight = 0;
      w = v;
      while (w != 0) begin
        weight = weight + w[0];
        w = w >> 1;
      end
    end
  endfunction
  function integer first_one(input [7:0] v);
    integer k;
    begin : scan
      first_one = -1;
      for (k = 0; k < 8; k = k + 1)
        if (v[k]) begin
          first_one = k;
          disable scan;
        end
    end
  endfunction
  function [3:0] kind(input [2:0] sel);
    begin
      $display("evaluating kind(%0d)", sel);
      casez (sel)
        3'b1??: kind = 4'd8;
        3'b01?: kind = 4'd4;
        default: kind = BASE;
      endcase
    end
  endfunction
  function integer tripled(input integer v);
    begin
      tripled = v;
      repeat (2) tripled = tripled + v;
      case (tripled)
        0: tripled = 1;
      endcase
    end
  endfunction
  function integer ceil_log(input integer v);
    ceil_log = $clog2(v) + 0 * $signed(v);
  endfunction
  localparam W = weight(16'hf0f1), F = first_one(8'b0010_1000), K = kind(3'b001), T = tripled(BASE);
  localparam L = ceil_log(1000);
  reg [W-1:0] r;
  reg [F:0] f;
  reg [L-1:0] l;
  initial begin
    if (W !== 9 || F !== 3 || K !== 3 || T !== 9 || L !== 10) $display("FAILED");
    $display("PASSED");
  end
endmodule
