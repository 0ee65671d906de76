// Cycle delays by constant primaries beyond a plain number or name: a package-scoped
// parameter, an element of a parameter array (also package-scoped), sized and unsized based
// literals; in sequences, property consequents and procedural cycle delays under a default
// clocking.
package s49b_cdc_pkg;
  localparam int LAT = 2;
  localparam int STEPS [3] = '{1, 2, 4};
endpackage
module s49b_cycle_delay_constants #(parameter int GAP = 1, parameter int GAPS [2] = '{2, 3})
    (input logic clk, req, ack, output logic go);
  default clocking cb @(posedge clk);
    output go;
  endclocking
  sequence s_handshake;
    req ##s49b_cdc_pkg::LAT ack;
  endsequence
  a_pkg: assert property (s_handshake);
  a_elem: assert property (req |-> ##GAPS[1] ack);
  a_pkg_elem: assert property (req ##s49b_cdc_pkg::STEPS[2] ack |=> !ack);
  a_sized: assert property (req ##3'd2 ack);
  a_unsized: assert property (req |-> ##'d1 ack);
  a_plain: assert property (req ##GAP ack ##(GAP + 1) !req);
  initial begin
    ##GAPS[0];
    cb.go <= 1'b1;
    ##s49b_cdc_pkg::LAT cb.go <= 1'b0;
  end
endmodule
