// A stream interface parameterised by its payload type; the default payload comes from the
// types package.
interface cl_lane_if #(parameter type T = cl_types_pkg::beat_t) (input logic clk);
  logic valid;
  logic ready;
  T     payload;

  function automatic logic fire();
    return valid && ready;
  endfunction

  modport src  (output valid, payload, input ready, clk, import fire);
  modport sink (input valid, payload, clk, output ready, import fire);
endinterface
