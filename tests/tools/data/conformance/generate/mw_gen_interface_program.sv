// Generate constructs inside an interface and a program: a loop of named blocks declaring
// signals and assertions-free logic in the interface, a conditional block picking a modport
// set, and a case generate in a program; references into the blocks by their names.
interface mw_gen_bus #(parameter int LANES = 2, parameter bit WIDE = 1) (input logic clk);
  for (genvar l = 0; l < LANES; l++) begin : lane
    logic [7:0] data;
    logic valid;
  end
  if (WIDE) begin : width
    logic [31:0] extra;
  end else begin : width
    logic [7:0] extra;
  end
  logic [7:0] first;
  assign first = lane[0].data;
  modport src (output first, input clk);
endinterface

program mw_gen_prog #(parameter int MODE = 1) (input logic clk, output logic [1:0] sel);
  case (MODE)
    0: begin : pick
      initial sel = 2'd0;
    end
    1, 2: begin : pick
      initial sel = 2'(MODE);
    end
    default: begin : pick
      initial sel = 2'd3;
    end
  endcase
endprogram

module mw_gen_ifc_top (input logic clk);
  mw_gen_bus #(.LANES(3)) bus (clk);
  logic [1:0] sel;
  logic [7:0] seen;
  mw_gen_prog #(2) prog (.clk, .sel);
  assign seen = bus.lane[2].data ^ bus.width.extra[7:0];
endmodule
