library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- Registers in the styles found in older and newer code side by side.
entity reg_styles is
  generic (W : positive := 8; RST_VAL : natural := 0; ACTIVE_LOW : boolean := true);
  port (
    clk, rst, rst_n, en : in std_logic;
    d                   : in std_logic_vector(W - 1 downto 0);
    q_wait, q_event     : out std_logic_vector(W - 1 downto 0);
    q_async, q_sync     : out std_logic_vector(W - 1 downto 0);
    q_fall              : out std_logic
  );
end entity;

architecture rtl of reg_styles is
  constant RV : std_logic_vector(W - 1 downto 0) := std_logic_vector(to_unsigned(RST_VAL, W));
  signal arst : std_logic;
begin
  arst <= not rst_n when ACTIVE_LOW else rst;

  p_wait : process
  begin
    wait until rising_edge(clk);
    if rst = '1' then
      q_wait <= RV;
    elsif en = '1' then
      q_wait <= d;
    end if;
  end process;

  p_event : process (clk)
  begin
    if clk'event and clk = '1' then
      if en = '1' then
        q_event <= d;
      end if;
    end if;
  end process;

  p_async : process (clk, arst)
  begin
    if arst = '1' then
      q_async <= RV;
    elsif clk'event and clk = '1' then
      if en = '1' then
        q_async <= std_logic_vector(unsigned(d) + 1);
      end if;
    end if;
  end process;

  p_sync : process
  begin
    wait until clk = '1';
    if rst = '1' then
      q_sync <= (others => '0');
    else
      q_sync <= d xor RV;
    end if;
  end process;

  p_fall : process (clk)
  begin
    if falling_edge(clk) then
      q_fall <= d(0);
    end if;
  end process;
end architecture;
