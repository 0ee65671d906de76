// The controller's view and the observer's view of one traffic light.
interface light_if (input logic clk);
    import traffic_pkg::*;

    light_t light;
    logic   request;

    modport controller (input clk, input request, output light);
    modport observer   (input clk, input light);
endinterface
