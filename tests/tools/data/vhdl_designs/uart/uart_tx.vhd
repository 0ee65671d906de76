library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_tx is
  generic (CLK_HZ : positive := 50000000; BAUD : positive := 115200; BITS : positive := 8;
           PARITY : parity_t := NONE; STOP_BITS : positive := 1);
  port (clk, rst : in std_logic; start : in std_logic; data : in std_logic_vector(BITS - 1 downto 0);
        tx, busy : out std_logic);
end uart_tx;

architecture rtl of uart_tx is
  constant DIV : positive := baud_div(CLK_HZ, BAUD);
  constant FRAME : positive := 1 + BITS + STOP_BITS + parity_t'pos(PARITY) / 2 + (parity_t'pos(PARITY) mod 2);
  signal tick_cnt : unsigned(31 downto 0);
  signal bit_idx : natural range 0 to FRAME;
  signal shreg : std_logic_vector(FRAME - 1 downto 0);
  signal active : boolean;
begin
  process (clk)
    variable frame_v : std_logic_vector(FRAME - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        active <= false;
        tx <= '1';
        tick_cnt <= (others => '0');
        bit_idx <= 0;
      elsif not active then
        tx <= '1';
        if start = '1' then
          frame_v := (others => '1');
          frame_v(0) := '0';
          frame_v(BITS downto 1) := data;
          case PARITY is
            when EVEN => frame_v(BITS + 1) := parity_of(data);
            when ODD => frame_v(BITS + 1) := not parity_of(data);
            when NONE => null;
          end case;
          shreg <= frame_v;
          active <= true;
          bit_idx <= 0;
          tick_cnt <= (others => '0');
        end if;
      else
        tx <= shreg(0);
        if tick_cnt = DIV - 1 then
          tick_cnt <= (others => '0');
          shreg <= '1' & shreg(FRAME - 1 downto 1);
          if bit_idx = FRAME - 1 then
            active <= false;
          else
            bit_idx <= bit_idx + 1;
          end if;
        else
          tick_cnt <= tick_cnt + 1;
        end if;
      end if;
    end if;
  end process;
  busy <= '1' when active else '0';
end rtl;
