// Types shared by the traffic-light controller and its bus interface.
package traffic_pkg;
    typedef enum logic [1:0] {
        RED    = 2'b00,
        GREEN  = 2'b01,
        YELLOW = 2'b10
    } light_t;

    typedef logic [7:0] ticks_t;

    localparam ticks_t GREEN_TICKS  = 8'd20;
    localparam ticks_t YELLOW_TICKS = 8'd4;
    localparam ticks_t RED_TICKS    = 8'd16;
endpackage
