interface irq_if;
  logic req;
  logic ack;
  modport src(output req, input ack);
  modport dst(input req, output ack);
endinterface
