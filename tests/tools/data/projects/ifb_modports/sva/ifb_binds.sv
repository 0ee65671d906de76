// The checker sits inside every device and reads the bus through the device's port.
bind ifb_dev ifb_handshake_sva u_handshake (
    .clk(bus.clk), .req(bus.req), .gnt(bus.gnt), .data(bus.data)
);
