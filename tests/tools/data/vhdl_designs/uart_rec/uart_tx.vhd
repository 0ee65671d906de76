library ieee;
use ieee.std_logic_1164.all;
use work.uart_cfg_pkg.all;

-- A transmitter: an enumerated state machine shifts a frame record out, its bit period and
-- stop bits from the settings record.
entity uart_tx is
  generic (
    CLK_HZ   : positive := 50000000;
    BAUD     : positive := 115200;
    TWO_STOP : boolean  := false
  );
  port (
    clk, rst : in  std_logic;
    start    : in  std_logic;
    data     : in  std_logic_vector(7 downto 0);
    txd      : out std_logic;
    busy     : out std_logic
  );
end entity;

architecture rtl of uart_tx is
  constant DIV   : positive := uart_cfg(CLK_HZ, BAUD, TWO_STOP).div;
  constant STOPS : positive := uart_cfg(CLK_HZ, BAUD, TWO_STOP).stop;
  type state_t is (idle, start_bit, data_bits, parity_bit, stop_bits);
  signal state : state_t := idle;
  signal frame : frame_t;
  signal tick  : natural range 0 to DIV - 1;
  signal index : natural range 0 to 7 := 0;
  signal stop_cnt : natural range 0 to STOPS := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= idle;
        tick  <= 0;
      else
        if state /= idle and tick /= DIV - 1 then
          tick <= tick + 1;
        else
          tick <= 0;
          case state is
            when idle =>
              if start = '1' then
                frame <= make_frame(data);
                state <= start_bit;
              end if;
            when start_bit =>
              index <= 0;
              state <= data_bits;
            when data_bits =>
              if index = 7 then
                state <= parity_bit;
              else
                index <= index + 1;
              end if;
            when parity_bit =>
              stop_cnt <= 1;
              state <= stop_bits;
            when stop_bits =>
              if stop_cnt = STOPS then
                state <= idle;
              else
                stop_cnt <= stop_cnt + 1;
              end if;
          end case;
        end if;
      end if;
    end if;
  end process;

  with state select txd <=
    '0'                 when start_bit,
    frame.data(index)   when data_bits,
    frame.parity        when parity_bit,
    '1'                 when others;
  busy <= '0' when state = idle else '1';
end architecture;
